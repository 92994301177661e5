#pragma once

#include <string>
#include <typeinfo>

// The readable C++ name of a type ("Portal", "(anonymous namespace)::Probe"), for logs and
// for objects named after their component.
std::string TypeName(const std::type_info& type);
