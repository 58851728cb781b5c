/*
 * Keeps form records in static storage and hands them out by reference, so changes made through an
 * accessor last between calls.
 */
#include "savings/savings_state.h"

#include <cstddef>

namespace {

SavingsForm investmentForm;
SavingsForm annuityForm;
SavingsForm withdrawalForm;

}  // namespace

int SavingsLineRow(const SavingsForm& form, int line) {
  return form.LineRow[static_cast<std::size_t>(line - 1)];
}

SavingsForm& InvestmentForm() {
  return investmentForm;
}
SavingsForm& AnnuityForm() {
  return annuityForm;
}
SavingsForm& WithdrawalForm() {
  return withdrawalForm;
}
