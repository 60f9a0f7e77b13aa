/*
 * Gathers batch lines and files in memory, lays them out in a folder, runs DOSBox there once and
 * then answers questions from the files left behind. Everything must be added before run, and the
 * readers make sense only after it. Results live on disk and not in the object, so a copy of a
 * session reads the same ones.
 */
#include "tests/dos/dos_session.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // DOSBox starts.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

DosSession::DosSession(const std::string& name) : folder_(fs::path(DOSBOX_WORK_DIR) / name)
{
}

void DosSession::add_menu_run(const std::string& name, const std::string& tail,
                              const std::vector<uint16_t>& keys)
{
    add("SCREEN FILL");
    add_keys(name, keys);
    add("PICKMENU " + tail);
    // Directly after PICKMENU, since the next program to end would replace the exit code.
    add_exit_code_record(name);
    add("SCREEN SAVE " + name + ".SCR");
}

void DosSession::add_keys(const std::string& name, const std::vector<uint16_t>& keys)
{
    std::string push = "PUSHKEYS";
    for (uint16_t word : keys) {
        char hex[8];
        std::snprintf(hex, sizeof hex, " %04X", word);
        push += hex;
    }
    add(push);
    add("IF ERRORLEVEL 1 ECHO not typed>" + name + ".KEY");
}

void DosSession::add_exit_code_record(const std::string& name)
{
    // IF ERRORLEVEL holds for any code at or above its number, so the order must rise: code 2
    // writes 0, 1, 2 and the last one counts.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 254, 255})
        add("IF ERRORLEVEL " + std::to_string(code) + " ECHO " + std::to_string(code) + ">>" +
            name + ".EL");
}

bool DosSession::run()
{
    // Results of an earlier run must not pass for this one's.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "c");
    for (const char* program :
         {"PICKMENU.COM", "PUSHKEYS.COM", "SCREEN.COM", "FASTCLK.COM", "MOUSE.COM", "MEMORY.COM"})
        fs::copy_file(fs::path(DOS_PROGRAM_DIR) / program, folder_ / "c" / program);
    for (const fs::path& file : copied_in_)
        fs::copy_file(file, folder_ / "c" / file.filename());
    // These overwrite a file of the same name, whereas copy_file above throws if the target
    // exists.
    for (const auto& [name, bytes] : made_)
        write(folder_ / "c" / name, bytes);
    write(folder_ / "c" / "RUN.BAT", "@ECHO OFF\r\n" + batch_);
    write(folder_ / "dosbox.conf", "[sdl]\nfullscreen=false\noutput=surface\n"
                                   "[dosbox]\nmachine=svga_s3\nmemsize=4\n"
                                   "[cpu]\ncore=normal\ncycles=max\n"
                                   "[mixer]\nnosound=true\n"
                                   "[speaker]\npcspeaker=false\n"
                                   "[dos]\nkeyboardlayout=none\n"
                                   "[autoexec]\n");
    std::string folder = folder_.string();
    // The cd makes the relative names of the configuration, batch file and log work. After 120
    // seconds timeout ends DOSBox, with a kill 5 seconds later if needed, and its nonzero status
    // makes run return false.
    std::string command = "cd '" + folder + "' && HOME='" + folder +
                          "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -k 5 120 '" +
                          DOSBOX_EXECUTABLE +
                          "' -conf dosbox.conf c/RUN.BAT -exit >dosbox.log 2>&1 </dev/null";
    return std::system(command.c_str()) == 0;
}

std::string DosSession::file(const std::string& name) const
{
    std::ifstream in(folder_ / "c" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int DosSession::exit_code(const std::string& name) const
{
    std::istringstream lines(file(name + ".EL"));
    int code = -1;
    for (int value; lines >> value;)
        code = value;
    return code;
}

bool DosSession::screen(const std::string& name, Screen& screen) const
{
    std::string bytes = file(name + ".SCR");
    // Four leading bytes, then two for each cell: 4 + 16384 * 2 = 32772. A missing or partial file
    // fails here, before any byte is read.
    if (bytes.size() != 4 + text_memory_cells * 2)
        return false;
    screen.rows = static_cast<uint8_t>(bytes[0]);
    screen.cols = static_cast<uint8_t>(bytes[1]);
    screen.cursor_row = static_cast<uint8_t>(bytes[2]);
    screen.cursor_col = static_cast<uint8_t>(bytes[3]);
    screen.memory.clear();
    for (size_t i = 4; i < bytes.size(); i += 2)
        screen.memory.push_back(
            {static_cast<uint8_t>(bytes[i]), static_cast<uint8_t>(bytes[i + 1])});
    // Keeps every on-screen position inside memory; `screen` has already been overwritten when
    // this is false.
    return screen.rows * screen.cols <= text_memory_cells;
}

std::string run_name(const char* prefix, size_t index)
{
    return prefix + std::to_string(index);
}
