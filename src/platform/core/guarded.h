#pragma once

// Logs the exception being handled as an error.
void LogCurrentException();

// Runs foreign code so that its failure cannot end the frame.
template <class F>
void Guarded(F&& work) {
  try {
    work();
  } catch (...) {
    LogCurrentException();
  }
}
