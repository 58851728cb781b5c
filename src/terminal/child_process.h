// Other programs started from the terminal backend: always with an argument
// list, never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

// Starts args[0] (looked up on PATH) with the arguments that follow. Each of
// inFd, outFd, errFd that is not -1 becomes the child's standard input, output
// or error. The child starts with the default signal dispositions. With
// ownSession it leads a session of its own with no controlling terminal (and a
// process group, id = its pid): it cannot read keys or write to the screen, not
// even through /dev/tty, no signal from the terminal reaches it, and it and
// whatever it starts can be ended together; each standard stream not given is
// /dev/null. Returns the process id, or -1 when the program could not be started.
pid_t StartProgram(const std::vector<std::string>& args, int inFd = -1, int outFd = -1,
                   int errFd = -1, bool ownSession = false);
// Waits for the child to end: its exit code, 128 + the signal that killed it, or
// -1 when the wait was given up because the program is asked to end (also when the
// request came before the wait began).
int WaitForProgram(pid_t pid);
// Waits at most timeoutMs for the child to end. True when it ended (and is
// reaped), with exitCode as WaitForProgram gives it; false when it still runs.
bool WaitForProgramFor(pid_t pid, int timeoutMs, int& exitCode);
// Hands a child that still runs to the SIGCHLD handler, which reaps it when it
// ends; any number of children may be left so.
void LeaveProgramToFinish(pid_t pid);
// Ends every child left to finish (each started with ownSession) with everything
// in its group: asked with SIGTERM, killed when not ended within waitMs, and
// waited for at most waitMs more.
void EndLeftPrograms(int waitMs);
// Runs a program with no input and returns its standard output; false when it
// could not run, exited with an error, or took longer than timeoutMs to end
// (then it and everything it started are killed). It holds the caller at most
// a fifth of a second longer.
bool CaptureProgramOutput(const std::vector<std::string>& args, int timeoutMs, std::string& output);
// True when an executable of that name is found on PATH.
bool ProgramOnPath(std::string_view name);
