/*
 * Compares thread and process ids, which on Linux are equal only on a process's first thread.
 */
#include "platform/core/main_thread.h"

#include <unistd.h>

bool IsMainThread() { return gettid() == getpid(); }
