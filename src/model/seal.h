#pragma once
// The envelope of the experiment files: the GB18030 scene text sealed with the file password.
// It keeps files from casual editing; it protects nothing.
#include <optional>
#include <string>

// The password files are sealed with when no other was set.
inline constexpr const char* DefaultFilePassword = "tembrolix-aie";

// The file password: the main window's preference through the file port, else the default.
std::string ExperimentFilePassword();

// The sealed bytes; empty only when the cipher cannot start or derive the key.
std::string SealExperimentBytes(const std::string& plain, const std::string& password);
// The plain bytes, or nothing for a file that is short, foreign, damaged or sealed with another password.
std::optional<std::string> OpenSealedBytes(const std::string& sealed, const std::string& password);
