#pragma once

#include <string>

// The English name of the language that the user's locale asks for; "English" for a neutral or unknown one.
std::string LocaleLanguage();
