// F1 or "=" on the cash-flow screens: the result computed from the form and shown on
// row 4, blinking until a key is pressed.
#pragma once

// The net present value of the form's flows at its discount rate.
void CalculateNpv();
// The internal rate of return of the form's flows, searched from its estimate.
void CalculateIrr();
