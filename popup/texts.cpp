#include "popup/texts.h"

#include "screen/screen.h"
#include "screen/text.h"

namespace {

// A digit and a blank before each option, 0 for the tenth.
constexpr int number_width = 2;

}  // namespace

int text_column(const PopupLayout& p, const char* text)
{
    return p.center_col - text_width(text) / 2;
}

int option_column(const PopupLayout& p, const char* text)
{
    if (!p.numbered)
        return text_column(p, text);
    return p.center_col - (number_width + text_width(text)) / 2;
}

void draw_texts(const PopupLayout& p, char* const* texts)
{
    put_text(p.top + 1, text_column(p, texts[0]), p.attribute, texts[0]);
    for (int k = 1; k <= p.option_count; ++k) {
        int row = option_row(p, k), col = option_column(p, texts[k]);
        if (p.numbered) {
            const char number[] = {static_cast<char>('0' + k % 10), ' ', '\0'};
            put_text(row, col, p.attribute, number);
            col += number_width;
        }
        put_text(row, col, p.attribute, texts[k]);
    }
}
