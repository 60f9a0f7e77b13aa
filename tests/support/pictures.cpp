/*
 * Loads the expected pictures of the box from their text file, once per process, and finds them by
 * name. A picture is a header line of five fields followed by its rows up to a blank line, which
 * read_pictures() tells apart with in_rows. The rows are cut into glyphs and the command line into
 * arguments.
 */
#include "tests/support/pictures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli/split_command_line.h"
#include "tests/support/table_fields.h"

namespace {

std::vector<std::string> split_arguments(const std::string& line)
{
    // One more than the line has characters, so that neither array is empty for an empty line.
    std::vector<char> texts(line.size() + 1);
    std::vector<char*> args(line.size() + 1);
    int count = split_command_line(line.c_str(), texts.data(), texts.size(), args.data(),
                                   static_cast<int>(args.size()));
    return std::vector<std::string>(args.begin(), args.begin() + count);
}

std::vector<std::string> glyphs(const std::string& row)
{
    std::vector<std::string> cells;
    for (size_t at = 0; at < row.size();) {
        size_t length = 1;
        // Bytes of the form 10xxxxxx continue a glyph: a box corner of three bytes becomes one
        // cell.
        while (at + length < row.size() && (row[at + length] & 0xC0) == 0x80)
            ++length;
        cells.push_back(row.substr(at, length));
        at += length;
    }
    return cells;
}

std::vector<WorkedPicture> read_pictures()
{
    std::ifstream file(PICKMENU_PICTURES_FILE);
    if (!file)
        throw std::runtime_error("cannot read " PICKMENU_PICTURES_FILE);
    std::vector<WorkedPicture> pictures;
    bool in_rows = false;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty()) {
            in_rows = false;
            continue;
        }
        // Tested before the '#' below, so a row of a picture may begin with '#'.
        if (in_rows) {
            pictures.back().rows.push_back(glyphs(line));
            continue;
        }
        if (line[0] == '#')
            continue;
        std::vector<std::string> fields = table_fields(line);
        WorkedPicture p{};
        // The streams are built before the field count is refused, so a short line must not be
        // indexed here.
        std::istringstream place(fields.size() == 5 ? fields[2] : "");
        std::istringstream bar(fields.size() == 5 ? fields[4] : "");
        if (fields.size() != 5 || !(place >> p.top >> p.left) ||
            !(bar >> p.bar_row >> p.bar_col >> p.bar_cells))
            throw std::runtime_error("pictures.txt line " + std::to_string(number));
        p.name = fields[0];
        p.command_line = fields[1];
        p.arguments = split_arguments(fields[1]);
        p.attribute = std::stoi(fields[3], nullptr, 16);
        pictures.push_back(p);
        in_rows = true;
    }
    return pictures;
}

}  // namespace

const std::vector<WorkedPicture>& worked_pictures()
{
    static const std::vector<WorkedPicture> pictures = read_pictures();
    return pictures;
}

const WorkedPicture& worked_picture(const std::string& name)
{
    for (const WorkedPicture& p : worked_pictures())
        if (p.name == name)
            return p;
    throw std::invalid_argument("no worked picture " + name);
}
