// The board's option panels: display preferences, grid box, annotation font, pen, colour bars, arrows.

#include "board/board_tools.h"

void SetBoardShowNames(int) {}
void SetBoardShowMarks(int) {}
void OnBoardNameBoxPressed() {}
void OnBoardGridBoxDoubleClicked() {}
void OnBoardGridBoxMouseMoved() {}
void OnBoardAnnotationTextChanged() {}
void OnBoardFontNameLabelPressed() {}
void OnBoardFontNameListLostFocus() {}
void OnBoardFontSizeLabelPressed() {}
void OnBoardFontSizeListLostFocus() {}
void ApplyBoardAnnotationFontName() {}
void ApplyBoardAnnotationFontSize() {}
void ToggleBoardAnnotationBold() {}
void ToggleBoardAnnotationItalic() {}
void ToggleBoardAnnotationUnderline() {}
void OnBoardPenWidthLabelPressed() {}
void OnBoardPenWidthDropLabelPressed() {}
void OnBoardPenWidthSelected() {}
void OnBoardPenWidthListLostFocus() {}
void OnBoardLineModeLabelPressed() {}
void OnBoardLineModeDropLabelPressed() {}
void OnBoardLineModeSelected() {}
void OnBoardLineModeListLostFocus() {}
void OnBoardColourBarPressed(int, int, int) {}
void OnBoardColourBarMouseMoved() {}
void PickBoardColour(int, int) {}
void ShowBoardColourBarHint() {}
void OnBoardArrowKindSpin(int) {}
void OnBoardHeadLengthSpin(int) {}
void OnBoardShaftWidthSpin(int) {}
