#include "loan/loan_report.h"

// The report is not built yet: P on the schedule writes nothing.
void StartReportSession() {}
void PrintSchedulePage() {}
void EndReportSession() {}
