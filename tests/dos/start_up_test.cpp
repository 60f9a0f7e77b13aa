// The start-up of PICKMENU.COM, run in a CPU emulator (unicorn: a 386 or
// later in real mode) with DOS's calls answered here. DOSBox has no older
// processor; the emulator stands in for one at the one place where they
// differ for the check: the bits 12-15 of the flags that PUSHF stores.
#include <gtest/gtest.h>
#include <unicorn/unicorn.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/usage_text.h"

namespace {

constexpr uint16_t psp_segment = 0x1000;
constexpr uint32_t psp_address = psp_segment * 16;
constexpr uint32_t memory_size = 0x100000;

enum class Cpu { i8086, i286, i386 };

// What one run did, up to the end of the process.
struct Outcome {
    std::string dos_calls;  // AH of each INT 21h, in hex, as "09 4C"
    std::string message;    // what function 09h wrote
    std::string written;    // what function 40h wrote
    int exit_code = -1;
    int other_interrupts = 0;
    std::vector<uint32_t> writes_outside;  // addresses at or past the block's top
};

struct Machine {
    Cpu cpu;
    uint32_t block_top;
    bool pushf_done = false;
    Outcome run;
};

uint16_t reg16(uc_engine* uc, int reg)
{
    uint32_t value = 0;
    uc_reg_read(uc, reg, &value);
    return static_cast<uint16_t>(value);
}

uint32_t linear(uc_engine* uc, int segment_reg, uint16_t offset)
{
    return reg16(uc, segment_reg) * 16u + offset;
}

// Before each instruction: patch what the last PUSHF stored, as the
// modelled processor would have stored it.
void on_code(uc_engine* uc, uint64_t address, uint32_t, void* data)
{
    Machine& m = *static_cast<Machine*>(data);
    if (m.pushf_done) {
        m.pushf_done = false;
        uint32_t top = linear(uc, UC_X86_REG_SS, reg16(uc, UC_X86_REG_SP));
        uint16_t flags = 0;
        uc_mem_read(uc, top, &flags, 2);
        if (m.cpu == Cpu::i8086)
            flags |= 0xF000;
        else if (m.cpu == Cpu::i286)
            flags &= 0x0FFF;
        uc_mem_write(uc, top, &flags, 2);
    }
    uint8_t opcode = 0;
    uc_mem_read(uc, address, &opcode, 1);
    m.pushf_done = opcode == 0x9C;
}

void on_write(uc_engine*, uc_mem_type, uint64_t address, int size, int64_t, void* data)
{
    Machine& m = *static_cast<Machine*>(data);
    if (address + static_cast<uint64_t>(size) > m.block_top || address < psp_address)
        m.run.writes_outside.push_back(static_cast<uint32_t>(address));
}

std::string read_text(uc_engine* uc, uint32_t address, size_t length)
{
    std::string text(length, '\0');
    uc_mem_read(uc, address, text.data(), length);
    return text;
}

void on_interrupt(uc_engine* uc, uint32_t number, void* data)
{
    Machine& m = *static_cast<Machine*>(data);
    if (number != 0x21) {
        ++m.run.other_interrupts;
        uc_emu_stop(uc);
        return;
    }
    uint16_t ax = reg16(uc, UC_X86_REG_AX);
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", ax >> 8);
    m.run.dos_calls += (m.run.dos_calls.empty() ? "" : " ") + std::string(hex);
    uint32_t dx = linear(uc, UC_X86_REG_DS, reg16(uc, UC_X86_REG_DX));
    switch (ax >> 8) {
    case 0x09:
        for (char c = 0; uc_mem_read(uc, dx++, &c, 1) == UC_ERR_OK && c != '$';)
            m.run.message += c;
        break;
    case 0x40: {
        uint16_t count = reg16(uc, UC_X86_REG_CX);
        m.run.written += read_text(uc, dx, count);
        uint32_t result = count;
        uc_reg_write(uc, UC_X86_REG_EAX, &result);
        break;
    }
    case 0x4C:
        m.run.exit_code = ax & 0xFF;
        uc_emu_stop(uc);
        break;
    default: uc_emu_stop(uc);
    }
}

std::string program()
{
    std::ifstream in(std::string(DOS_PROGRAM_DIR) + "/PICKMENU.COM", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// PICKMENU with an empty command tail in a block of `paragraphs`, as DOS
// starts a .COM: every segment register on the program segment prefix, the
// stack at FFFEh.
Outcome start(Cpu cpu, uint16_t paragraphs)
{
    Machine m{cpu, psp_address + paragraphs * 16u, false, {}};
    uc_engine* uc = nullptr;
    EXPECT_EQ(uc_open(UC_ARCH_X86, UC_MODE_16, &uc), UC_ERR_OK);
    uc_mem_map(uc, 0, memory_size, UC_PROT_ALL);
    uint8_t psp[256] = {0xCD, 0x20};
    uint16_t top_segment = static_cast<uint16_t>(psp_segment + paragraphs);
    psp[2] = static_cast<uint8_t>(top_segment);
    psp[3] = static_cast<uint8_t>(top_segment >> 8);
    psp[0x81] = '\r';
    uc_mem_write(uc, psp_address, psp, sizeof psp);
    std::string image = program();
    uc_mem_write(uc, psp_address + 0x100, image.data(), image.size());
    uint32_t segment = psp_segment, sp = 0xFFFE, ip = 0x100;
    for (int reg : {UC_X86_REG_CS, UC_X86_REG_DS, UC_X86_REG_ES, UC_X86_REG_SS})
        uc_reg_write(uc, reg, &segment);
    uc_reg_write(uc, UC_X86_REG_SP, &sp);
    uc_reg_write(uc, UC_X86_REG_IP, &ip);
    uc_hook code, write, interrupt;
    uc_hook_add(uc, &code, UC_HOOK_CODE, reinterpret_cast<void*>(on_code), &m, 1, 0);
    uc_hook_add(uc, &write, UC_HOOK_MEM_WRITE, reinterpret_cast<void*>(on_write), &m, 1, 0);
    uc_hook_add(uc, &interrupt, UC_HOOK_INTR, reinterpret_cast<void*>(on_interrupt), &m, 1, 0);
    uc_err err = uc_emu_start(uc, psp_address + ip, memory_size, 0, 200000);
    EXPECT_EQ(err, UC_ERR_OK) << uc_strerror(err);
    uc_close(uc);
    return m.run;
}

// The block the linker says the program needs.
uint16_t paragraphs_needed()
{
    std::ifstream map(std::string(DOS_PROGRAM_DIR) + "/PICKMENU.COM.map");
    for (std::string line; std::getline(map, line);)
        if (line.find("paragraphs_needed =") != std::string::npos)
            return static_cast<uint16_t>(std::stoul(line, nullptr, 16));
    return 0;
}

TEST(StartUp, ARefusedProcessorGetsOneLineAnd254AndNothingElse)
{
    for (Cpu cpu : {Cpu::i8086, Cpu::i286}) {
        SCOPED_TRACE(cpu == Cpu::i8086 ? "8086" : "286");
        Outcome run = start(cpu, 0x1000);
        EXPECT_EQ(run.dos_calls, "09 4C");
        EXPECT_EQ(run.message, "Needs a 386 or later.\r\n");
        EXPECT_EQ(run.exit_code, 254);
        EXPECT_EQ(run.other_interrupts, 0);
    }
}

// With an empty command tail the program proper writes its usage text: the
// start-up let it run.
TEST(StartUp, A386GoesOnToTheProgram)
{
    Outcome run = start(Cpu::i386, 0x1000);
    EXPECT_EQ(run.message, "");
    EXPECT_EQ(run.written, usage_text("\r\n"));
    EXPECT_EQ(run.exit_code, 254);
    EXPECT_TRUE(run.writes_outside.empty());
}

TEST(StartUp, ChecksItsBlockBeforeWritingToIt)
{
    uint16_t needed = paragraphs_needed();
    ASSERT_GT(needed, 0) << "PICKMENU.COM.map";
    for (uint16_t paragraphs : {uint16_t(needed - 1), uint16_t(0x100)}) {
        SCOPED_TRACE(paragraphs);
        Outcome run = start(Cpu::i386, paragraphs);
        EXPECT_EQ(run.dos_calls, "09 4C");
        EXPECT_EQ(run.message, "Not enough memory.\r\n");
        EXPECT_EQ(run.exit_code, 254);
        EXPECT_TRUE(run.writes_outside.empty()) << "first at " << std::hex << run.writes_outside[0];
    }
    // Just enough: the program runs, its stack moved into the block.
    Outcome run = start(Cpu::i386, needed);
    EXPECT_EQ(run.written, usage_text("\r\n"));
    EXPECT_EQ(run.exit_code, 254);
    EXPECT_TRUE(run.writes_outside.empty()) << "first at " << std::hex << run.writes_outside[0];
}

}  // namespace
