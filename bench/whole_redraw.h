#pragma once
// An editor's scene readied on a canvas pair as opening a file readies it (the lab and the
// household analysed, the editor's state reset), and the whole redraw of it that the benchmarks
// time.
#include <functional>

#include "analysis/lab_analysis.h"
#include "board/board_editor.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/editor.h"
#include "platform/canvas/canvas.h"

inline std::function<void()> ReadyWholeRedraw(Editor editor, platform::Canvas& back,
                                              platform::Canvas& front) {
    switch (editor) {
        case Editor::Lab:
            RunLabAnalysis();
            LabBackCanvas = &back;
            LabFrontCanvas = &front;
            return [] {
                ForgetLabDrawing();  // the whole lab, as after an edit
                RedrawLabWindow(1);
            };
        case Editor::Board:
            ResetBoardEditorState();
            BoardView().backCanvas = &back;
            BoardView().frontCanvas = &front;
            return [] { RedrawBoardWindow(); };
        case Editor::House:
            ResetHouseEditorState();
            AnalyseHousehold();
            HouseView().backCanvas = &back;
            HouseView().frontCanvas = &front;
            return [] { RedrawHouseWindow(); };
    }
    return {};
}
