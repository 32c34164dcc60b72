#include "analysis/text_lists.h"

int TextListContains(const TextList& list, const std::string& text) {
    for (const std::string& entry : list)
        if (entry == text) return 1;
    return 0;
}

int IntListContains(const IntList& list, int32_t value) {
    for (int32_t entry : list)
        if (entry == value) return 1;
    return 0;
}

void MakeTextList(TextList& list, const std::string& t1, const std::string& t2, const std::string& t3,
                  const std::string& t4, const std::string& t5, const std::string& t6,
                  const std::string& t7) {
    list.Clear();
    for (const std::string* t : {&t1, &t2, &t3, &t4, &t5, &t6, &t7}) {
        if (t->empty()) return;
        list.Append(*t);
    }
}
