#pragma once
// The program's manual, an HTML file the program carries and places next to itself on demand.
#include <string>

inline constexpr char HelpFileName[] = "Quorvane使用帮助.html";
// Where the carried copy is found among the program's resources.
inline constexpr char CarriedHelpPath[] = "help/Quorvane使用帮助.html";
// The MD5 digest of exactly the carried copy.
inline constexpr char HelpDigest[] = "ec2f3b78fa82abef366a795c0d8ac58b";

// The folder the help file is placed in (the program's folder, else the user's own data folder)
// with the carried copy, as the full path of the file; "" when neither can take it. A file there
// whose digest matches is kept as it is; any other is replaced.
std::string PlaceHelpFile();
// Places the help file and lets the desktop open it; a file that could not be placed is never
// opened. When it cannot be placed, or nothing on the desktop opens it, a message says so (and
// where the file is).
void OpenHelp();
