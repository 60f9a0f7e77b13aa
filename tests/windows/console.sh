# What a case leaves in $case_dir to read: the console buffer as
# dump_console wrote it (characters, attributes, cursor, input mode) and
# tmux's view of the screen, a row a line. Sourced after harness.sh.

# Characters LENGTH cells from ROW, COL of a file of screen rows.
cells() {
    local file=$1 row=$2 col=$3 length=$4 line
    line=$(sed -n "$((row + 1))p" "$case_dir/$file")
    printf '%s' "${line:col:length}"
}

# Attributes, as hex pairs, of LENGTH cells from ROW, COL of the console buffer.
attributes() {
    local row=$1 col=$2 length=$3 line
    line=$(sed -n "$((row + 2))p" "$case_dir/attributes")
    printf '%s' "${line:$((col * 2)):$((length * 2))}"
}

# An attribute repeated COUNT times, as attributes() prints it.
repeated() {
    local attribute=$1 count=$2
    printf "%0.s$attribute" $(seq 1 "$count")
}

# The options whose row shows the bar (0xE1 across columns 35 to 44) in a
# menu of COUNT options (3 where not given) on row 12, column 40.
options_under_bar() {
    local count=${1:-3} top k found=()
    top=$((12 - (count + 4) / 2))
    for k in $(seq 1 "$count"); do
        [ "$(attributes $((top + 2 + k)) 35 10)" = "$(repeated E1 10)" ] && found+=("$k")
    done
    echo "${found[@]}"
}

buffer_cursor() { sed -n 1p "$case_dir/attributes" | cut -d' ' -f2,3; }

# The console's input mode before the program ran and after it.
input_modes() {
    local file
    for file in attributes.before attributes; do
        sed -n 1p "$case_dir/$file" | cut -d' ' -f5
    done | tr '\n' ' '
}

# The console's input mode after the program as it was before.
check_input_mode_given_back() {
    local modes
    read -r -a modes <<<"$(input_modes)"
    check "input mode given back" "${modes[1]:-}" "${modes[0]:-none}"
}
