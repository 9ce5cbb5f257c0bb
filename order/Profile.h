// The customer profile: the Personal Information page's ten fields kept between runs
// in "profile.txt" in the per-user settings folder, one field a line, an empty field
// written as "(null)". Only the owner may read the file.
#pragma once

#include <array>

#include "platform/Types.h"

// The fields in file order: last name, first name, business name, address, country,
// state or province, city, telephone, e-mail, postal code.
constexpr int ProfileFields = 10;
using ProfileValues = std::array<String, ProfileFields>;

// The longest field kept when reading; the rest of a longer line is dropped.
constexpr int ProfileLineLimit = 256;

// The file of the running user.
String ProfilePath();

// Writes the ten fields through a temporary file renamed over the old one; false when
// the folder or file cannot be written (the old file then stays).
bool WriteProfile(const String& path, const ProfileValues& values);

// Reads the fields; false when the file is missing or empty (values untouched).
// Lines missing at the end give empty fields; "(null)" gives an empty business name,
// telephone, e-mail or postal code.
bool ReadProfile(const String& path, ProfileValues& values);
