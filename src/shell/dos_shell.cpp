#include "shell/dos_shell.h"

// Not built yet: returns at once.
void RunDosShell() {}
