#pragma once
// The lab's undo: back to the snapshot under the present one, with its display options, its
// instrument windows, its selection and its analysis. There is no redo.

// With no earlier snapshot the lab stays empty (and the history is emptied).
void UndoLabStep();
