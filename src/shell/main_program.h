// The program: start-up, the main menu loop and shutdown.
#pragma once

// Runs the whole program and returns its exit code.
int ZentavoMain();
