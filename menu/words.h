#pragma once

// The line mode's words in the user's language, from one table of short
// plain sentences (UTF-8). \1, \2 and \3 in a sentence stand for the
// values that the line mode fills in, in the order it names them.

// How a language's nouns follow a count: one form, singular and plural, or
// the three forms of Polish (1; 2-4, 22-24...; the rest) and of Russian
// (1, 21, 31...; 2-4, 22-24...; the rest).
enum class Plural { none, one_other, polish, russian };

struct Words {
    const char* language;  // the ISO 639-1 code, as locale names begin
    Plural plural;
    const char* between;        // what separates two sentences of one line
    const char* takes;          // \1 the default's number, \2 its text
    const char* cancel;         // how to cancel by typing
    const char* time_limit;     // \1 a span, in minutes or seconds below
    const char* minutes[3];     // \1 the count: one, a few, many
    const char* seconds[3];     // likewise
    const char* prompt;         // \1 and \2 the first and last number
    const char* not_an_option;  // \1 the answer, \2 and \3 as in prompt
    const char* time_up;
};

// The languages that this platform's program carries, English first: each
// one whose every character the platform shows (menu/catalogue.cpp,
// menu/catalogue_cp437.cpp).
extern const Words* const catalogue;
extern const int catalogue_size;

// The form of a noun for `count` (1 or more): 0 one, 1 a few, 2 many.
int plural_form(Plural plural, long count);

// The words for a locale name ("fr_FR.UTF-8", "de", "pt-BR", "C", or
// nullptr): its language's where the catalogue has them, English otherwise.
const Words& words_for(const char* locale);
