# check_usage PROGRAM: a call with too few or too many arguments writes the
# usage text, exactly and only that, on standard output and ends with 254.
# Sourced, with $here the folder of this file; counts what fails in $failures.

check_usage() {
    expected=$here/../data/usage.txt
    out=$(mktemp)
    err=$(mktemp)
    for arguments in "" "12 40 1 14 Title One" "12 40 1 14 Title 1 2 3 4 5 6 7 8 9 10 11"; do
        "$1" $arguments > "$out" 2> "$err" < /dev/null
        status=$?
        if [ $status -ne 254 ] || ! cmp -s "$expected" "$out" || [ -s "$err" ]; then
            echo "pickmenu $arguments: exit code $status (254 wanted), standard output:"
            od -c "$out" | head -20
            echo "standard error:"; cat "$err"
            failures=$((failures + 1))
        fi
    done
    rm -f "$out" "$err"
}
