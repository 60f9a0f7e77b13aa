# The README as plain text for the DOS package: headings underlined, the
# paragraphs, lists and tables wrapped to lines of at most 79 columns, the
# code indented; a code block with a longer line (the Linux commands) is left
# out. Each block of the text ends with a line holding a form feed, so that
# the release script can leave out what code page 437 cannot show.
#
#   awk -f dos_readme.awk README.md

BEGIN { width = 79 }

# Markdown's inline marks taken out: images, links to their text, code
# quotes, emphasis and backslash escapes (inside code quotes only the quotes).
function plain(s,    out, i, c, code) {
    gsub(/!\[[^]]*\]\([^)]*\)/, "", s)
    while (match(s, /\[[^]]*\]\([^)]*\)/)) {
        link = substr(s, RSTART, RLENGTH)
        sub(/\]\(.*/, "", link)
        s = substr(s, 1, RSTART - 1) substr(link, 2) substr(s, RSTART + RLENGTH)
    }
    out = ""
    code = 0
    for (i = 1; i <= length(s); i++) {
        c = substr(s, i, 1)
        if (c == "`") { code = !code; continue }
        if (!code && c == "*") continue
        if (!code && c == "\\" && i < length(s)) { i++; c = substr(s, i, 1) }
        out = out c
    }
    return out
}

# Words of `text` in lines of at most `width` columns, the first begun with
# `first`, the others indented by `indent` blanks.
function wrap(text, first, indent,    n, words, i, line, pad) {
    pad = sprintf("%" indent "s", "")
    n = split(text, words, /[ \t]+/)
    line = first
    for (i = 1; i <= n; i++) {
        if (words[i] == "") continue
        if (line != first && line != pad && length(line) + 1 + length(words[i]) > width) {
            print line
            line = pad
        }
        line = (line == first || line == pad) ? line words[i] : line " " words[i]
    }
    if (line != first && line != pad) print line
}

function end_block() { print ""; print "\f" }

function underline(text, mark,    line) {
    line = text
    gsub(/./, mark, line)
    print text
    print line
}

function flush_paragraph() {
    if (paragraph == "") return
    if (item) wrap(plain(paragraph), "- ", 2)
    else wrap(plain(paragraph), "", 0)
    end_block()
    paragraph = ""
    item = 0
}

function cells(line, out,    n, i) {
    sub(/^[ \t]*\|/, "", line)
    sub(/\|[ \t]*$/, "", line)
    n = split(line, out, /\|/)
    for (i = 1; i <= n; i++) {
        gsub(/^[ \t]+|[ \t]+$/, "", out[i])
        out[i] = plain(out[i])
    }
    return n
}

# A table as a list: each row's first cell, then its other cells indented,
# each named by its column where there are more than two; a table without
# headings as its cells one after the other.
function flush_table(    r, n, head, row, c, named, text) {
    if (rows == 0) return
    n = cells(table[1], head)
    named = 0
    for (c = 1; c <= n; c++) if (head[c] != "") named = 1
    for (r = 3; r <= rows; r++) {
        cells(table[r], row)
        if (!named) {
            text = ""
            for (c = 1; c <= n; c++) text = text (c > 1 ? ", " : "") row[c]
            wrap(text, "", 0)
            continue
        }
        wrap(row[1], "", 0)
        for (c = 2; c <= n; c++)
            wrap((n > 2 ? head[c] ": " : "") row[c], "    ", 4)
    }
    end_block()
    rows = 0
}

function flush_code(    i, fits) {
    fits = 1
    for (i = 1; i <= lines; i++) if (length(code[i]) + 4 > width) fits = 0
    if (fits && lines > 0) {
        for (i = 1; i <= lines; i++) print (code[i] == "" ? "" : "    " code[i])
        end_block()
    }
    lines = 0
}

function flush() { flush_paragraph(); flush_table() }

fenced {
    if ($0 ~ /^```/) { fenced = 0; flush_code(); next }
    code[++lines] = $0
    next
}
/^```/ { flush(); fenced = 1; lines = 0; next }
/^<!--.*-->[ \t]*$/ { next }
/^#/ {
    flush()
    level = match($0, /[^#]/) - 1
    text = plain(substr($0, level + 2))
    if (level == 1) underline(text, "=")
    else if (level == 2) underline(text, "-")
    else print text
    end_block()
    next
}
/^\|/ { flush_paragraph(); table[++rows] = $0; next }
/^[ \t]*$/ { flush(); next }
/^    / && paragraph == "" {
    # Indented code, as a block of its own.
    lines = 0
    code[++lines] = substr($0, 5)
    while ((getline next_line) > 0 && next_line ~ /^    /) code[++lines] = substr(next_line, 5)
    flush_code()
    if (next_line !~ /^[ \t]*$/) { $0 = next_line; paragraph = $0 }
    next
}
/^- / { flush(); item = 1; paragraph = substr($0, 3); next }
{
    flush_table()
    line = $0
    sub(/^[ \t]+/, "", line)
    paragraph = paragraph == "" ? line : paragraph " " line
}
END { flush() }
