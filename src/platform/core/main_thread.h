#pragma once

// True on the thread that runs the frames.
bool IsMainThread();
