#!/bin/sh
# Runs each fuzz target to RUNS inputs, all at once, one process each, the
# corpus kept in OUT/corpus/NAME (the checked-in one only read), and prints
# per target: inputs run, inputs a second, coverage, findings.
# usage: campaign.sh RUNS OUT CHECKED_IN_CORPUS NAME=PROGRAM:MAX_LEN ...
set -u
runs=$1 out=$2 checked_in=$3
shift 3
for entry in "$@"; do
    name=${entry%%=*} rest=${entry#*=}
    program=${rest%:*} max_len=${rest##*:}
    mkdir -p "$out/corpus/$name"
    rm -f "$out/$name-campaign.log"
    "$program" -runs="$runs" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/$name-" \
        "$out/corpus/$name" "$checked_in/$name" >"$out/$name-campaign.log" 2>&1 &
done
wait
status=0
printf '%-20s %12s %10s %8s %8s %9s\n' target inputs per_second cov ft findings
for entry in "$@"; do
    name=${entry%%=*}
    log=$out/$name-campaign.log
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    findings=$(ls "$out/$name-"crash-* "$out/$name-"leak-* "$out/$name-"timeout-* \
        "$out/$name-"oom-* 2>/dev/null | wc -l)
    [ "$findings" -eq 0 ] && grep -q '^Done [0-9]* runs' "$log" || status=1
    printf '%-20s %12s %10s %8s %8s %9s\n' "$name" "${inputs:-?}" "${speed:-?}" "${cov:-?}" \
        "${ft:-?}" "$findings"
done
exit $status
