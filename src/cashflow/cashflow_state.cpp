/*
 * Keeps the one form record and hands out a reference to it.
 */
#include "cashflow/cashflow_state.h"

namespace {

CashFlowForm form;

}  // namespace

CashFlowForm& CashFlowFormState() {
  return form;
}
