#pragma once
// The program's start-up, run by the main window's created handler, and its end.
#include <functional>
#include <optional>

#include "platform/list.h"

void OnLabWindowCreated();
// The pointers the program carries as pictures (brush, eyedropper, eraser), drawn at 32 x 32.
inline constexpr int LabPointerPictureSize = 32;
extern const char* const LabPointerPictures[3];
// The main window closes: the program ends at once with exit code 0, nothing saved or asked.
void OnLabWindowDestroyed();

void InitAnnotationFont();
void InitLineDefaults();
// The picture export needs no service; these keep the token at 0.
void StartGdiPlus();
void ShutdownGdiPlus();

// Opens the experiment file named first on the command line by the last three characters of its
// name, and gives the main window its state (maximised unless a household file opened).
void OpenCommandLineFile(const TextList& arguments);

// Fills the parts of the editing, drawing and file ports that the main window serves.
void InstallShellPorts();

// Tests: the arguments the start-up reads instead of the program's own, and what ending the
// program does instead of leaving the event loop.
inline std::optional<TextList> LabCommandLineForTests;
inline std::function<void(int code)> LabProgramEndForTests;
void EndProgram(int code);
