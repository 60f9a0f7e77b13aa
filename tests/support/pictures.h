#pragma once
#include <string>
#include <vector>

// The worked pictures of tests/data/pictures.txt, which every suite that checks
// the box's look reads. A line that does not read, or an unknown name,
// throws, and the test that asked fails.

struct WorkedPicture {
    std::string name;
    std::string command_line;            // the arguments as a command line writes them
    std::vector<std::string> arguments;  // as the program gets them
    int top;
    int left;
    int attribute;
    // Each row's cells from `left` on, a UTF-8 glyph each; "~" a cell left as it was.
    std::vector<std::vector<std::string>> rows;
    int bar_row;
    int bar_col;
    int bar_cells;
};

const std::vector<WorkedPicture>& worked_pictures();
const WorkedPicture& worked_picture(const std::string& name);
