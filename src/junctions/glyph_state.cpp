#include "junctions/glyph_table.h"

int StateOfGlyph(int code) {
    switch (code) {
        case 6:
        case 8:
        case 10:
        case 13:
        case 16:
        case 19:
        case 37:
            return 1;
        case 11:
        case 14:
        case 17:
        case 20:
            return 3;
        default:
            return 0;
    }
}
