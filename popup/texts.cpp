/*
 * Writes the title and the options in the box's attribute, each centred on its own row.
 */
#include "popup/texts.h"

#include "screen/screen.h"
#include "screen/text.h"

int text_column(const PopupLayout& p, const char* text)
{
    // The half rounds down: at centre 40, texts of 4 and 5 cells both start at 38.
    return p.center_col - text_width(text) / 2;
}

namespace {

void centred_text(int row, const PopupLayout& p, const char* text)
{
    put_text(row, text_column(p, text), p.attribute, text);
}

}  // namespace

void draw_texts(const PopupLayout& p, char* const* texts)
{
    centred_text(p.top + 1, p, texts[0]);
    for (int k = 1; k <= p.option_count; ++k)
        centred_text(option_row(p, k), p, texts[k]);
}
