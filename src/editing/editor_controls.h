#pragma once
// The controls of an editor's window that its tools act on, reached through functions that the
// window fills when it is created. Keeping the editing logic behind this record lets it run, and
// be tested, without a window; an unset function does nothing (false, "", zeros).
#include <cstdint>
#include <string>

#include "model/records.h"
#include "platform/hook.h"

// Pointers of the editors' canvases and colour bars: the platform's standard pointers by
// number, and three the program carries.
enum CanvasPointer {
    PointerArrow = 1,
    PointerCross = 2,
    PointerIBeam = 3,
    PointerHand = 14,
    PointerBrush = 101,       // paint brush, hot spot (11, 26)
    PointerEyedropper = 102,  // hot spot (9, 24)
    PointerEraser = 103,      // hot spot (6, 13)
    // The household's eraser, hot spot (6, 16).
    PointerHouseEraser = 104,
};

// A control's place in canvas pixels.
struct BoxBounds {
    int left = 0, top = 0, width = 0, height = 0;
};

struct EditorControls {
    // Current page of both tool panels (实物选择夹小 and 实物选择夹大).
    Hook<void(int page)> setPanelPage;
    // Checked state of a radio named in the form (实物_选择, 实物_删除, 实物_导线).
    Hook<void(const std::string& control, int checked)> setRadioChecked;
    // Enabled state of both copies of a property-panel box, by its stem ("类别编辑框").
    Hook<void(const std::string& twinStem, int enabled)> setTwinEnabled;
    // Text of both copies of a property-panel box, by its stem ("触点位编辑框").
    Hook<void(const std::string& twinStem, const std::string& text)> setTwinText;
    // Component-box button with that tag: checked state, and the tool-box entry whose picture
    // it shows (1-based position in LabToolNames and LabToolButtonPictures).
    Hook<void(int tag, int checked)> setToolButtonChecked;
    Hook<void(int tag, int position)> setToolButtonPicture;
    // The scroll button 实物上下标签: 1 the up triangle (scrolled), 0 the down triangle.
    Hook<void(int up)> setScrollPicture;
    // Mouse pointer of a control named in the form (实物前画板, the colour bars).
    Hook<void(const std::string& control, int pointer)> setPointer;
    // Text of the prompt box 实物提示超级编辑框.
    Hook<void(const std::string& text)> setPrompt;
    Hook<void()> focusCanvas;

    // The annotation edit box 实物注释编辑框 (bounds in canvas pixels).
    Hook<bool()> annotationBoxVisible;
    Hook<void()> hideAnnotationBox;
    Hook<std::string()> annotationBoxText;
    Hook<void(const std::string& text)> setAnnotationBoxText;
    Hook<BoxBounds()> annotationBoxBounds;
    Hook<FontRecord()> annotationBoxFont;

    // Main-window services outside the lab's editing: the placing hint text, the arrow
    // previews of the arrow page (drawn again without clearing), and the panel locks that
    // follow a change of the lab's connections.
    Hook<std::string()> placingHint;
    Hook<void()> drawArrowPreviews;
    Hook<void()> updatePanelLocks;
    // The display menu's clock switch (1 shown, 0 hidden), and the parameter dialog opened
    // modally with a request word and the value at open; the call returns once it is closed.
    Hook<void(int shown)> setClockDisplay;
    // The display menu's burnt-lamp look (1 a burnt lamp keeps its look), with its check and
    // preference, as an undo step puts it back.
    Hook<void(int unchanged)> setBurntLampLook;
    Hook<void(const std::string& request, double value)> openParameterDialog;

    // What the annotation, colour and eyedropper tools show: the annotation box opened at a
    // place with the input focus, its text colour, the swatch of the current colour
    // (实物导线标签), and the colour of the screen pixel under the mouse pointer (-1 when the
    // screen cannot be read).
    Hook<void(const BoxBounds& bounds)> openAnnotationBox;
    Hook<void(int32_t colour)> setAnnotationBoxColour;
    // The caret's place in the box's pixels while it stands before the first character; the
    // caret is left after the last character.
    Hook<Point()> annotationBoxStartCaret;
    Hook<void(int32_t colour)> setSwatchColour;
    Hook<int32_t()> screenColourAtPointer;
};
