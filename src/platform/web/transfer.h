#pragma once

#include <string>

// One GET, shared by its WebRequest and the web thread. Only the main thread changes it.
struct Transfer {
  struct Outcome {
    int status = 0;
    std::string error;
    std::string body;
  };

  std::string url;
  std::string path;  // Where the body goes; empty for memory.
  std::string trustedCertificates;
  bool done = false;
  Outcome outcome;
};
