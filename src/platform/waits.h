// How long reading and saving wait for other programs that hold a file, decided once for every
// system.

#pragma once

#include <chrono>
#include <functional>

#include "platform/system_file.h"

namespace Tessra::os {

class Steps;

// How long the system gives a program that holds a file under a lease to give it up: the whole
// number of seconds in the setting that the steps name, read through them, else 45 s, Linux's
// default, where there is no setting or it cannot be read.
std::chrono::seconds LeaseBreakTime(Steps& steps);

// Takes the step, an opening or a lock, and where it answers kWouldBlock takes it again every 10 ms
// until it answers anything else, or until the system would have taken a lease back itself, by its
// setting as it is when the wait begins, which the caller's `steps` name. An opening answers so
// where another program holds the file under a lease (a file server, say), which the opening has
// asked it to give up; a lock, where another save holds the file's, which is waited for as long.
// Any other answer is given at once, so that a pipe is never waited for. The wait is counted on
// WaitClock, and ends by it however often signals come.
Status TakeWaitingForLeaseOrLock(Steps& steps, const std::function<Status()>& step);

// Takes the step again, a few times 50 ms apart, while another program holds the file open
// without sharing it, as a virus scanner or an indexer does for a moment. Each pause ends 50 ms
// after the attempt before it, by WaitClock.
Status RetryWhileHeld(const std::function<Status()>& step);

}  // namespace Tessra::os
