#pragma once

#include <string>

// The app's id in the iOS store, from the resource "IdentifierIOS".
namespace Daxo::IdentifierIOS {

struct Data {
  std::string bundle;
  std::string id;

  std::string ToString() const { return bundle + ":" + id; }
};

// Loaded once.
const Data& data();
// A missing or unreadable resource gives empty fields.
Data Load();

}  // namespace Daxo::IdentifierIOS
