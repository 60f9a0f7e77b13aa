/*
 * Writes the title and the options centred on center_col, leaving row top + 2 between them free.
 */
#include "popup/texts.h"

#include "screen/text.h"

namespace {

void centred_text(int row, const PopupLayout& p, const char* text)
{
    // Rounds down: 5 cells start 2 before the centre.
    int half = text_width(text) / 2;
    put_text(row, p.center_col - half, p.attribute, text);
}

}  // namespace

void draw_texts(const PopupLayout& p, char* const* texts)
{
    centred_text(p.top + 1, p, texts[0]);
    for (int k = 1; k <= p.option_count; ++k)
        centred_text(p.top + 2 + k, p, texts[k]);
}
