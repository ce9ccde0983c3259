#!/usr/bin/env bash
# The layer check on trees of a few files: each case lays out includes
# between folders, runs the check and compares its verdict and the rings it
# names with what the case expects.
set -uo pipefail
check=$1
fails=0

# case NAME EXPECTED_STATUS EXPECTED_TEXT FILE=INCLUDE ...
case_() {
  local name=$1 want=$2 text=$3
  shift 3
  local tree
  tree=$(mktemp -d)
  mkdir -p "$tree/scripts"
  cp "$check" "$tree/scripts/check-layers"
  for entrada in "$@"; do
    local file=${entrada%%=*} hdr=${entrada#*=}
    mkdir -p "$tree/$(dirname "$file")"
    [ -n "$hdr" ] && echo "#include \"$hdr\"" >> "$tree/$file" || touch "$tree/$file"
  done
  local out status
  out=$("$tree/scripts/check-layers" 2>&1)
  status=$?
  if [ "$status" -ne "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" <<< "$out"; }; then
    echo "FAIL $name: status $status (want $want), output:"
    echo "$out"
    fails=$((fails + 1))
  else
    echo "ok   $name"
  fi
  rm -rf "$tree"
}

case_ "downward includes pass" 0 "" \
  stakeout/a.cpp=common/b.h common/b.h=cad/c.h cad/c.h=app/d.h app/d.h=
case_ "one way between folders of a layer passes" 0 "" \
  stakeout/a.cpp=survey/b.h survey/b.h=datamgmt/c.h datamgmt/c.h=
case_ "two folders both ways" 1 "stakeout/ -> survey/ -> stakeout/" \
  stakeout/a.cpp=survey/b.h survey/b.cpp=stakeout/a.h
case_ "three folders in a ring" 1 "datamgmt/ -> road/dialogs/ -> stakeout/ -> datamgmt/" \
  stakeout/a.cpp=datamgmt/b.h datamgmt/b.cpp=road/dialogs/c.h road/dialogs/c.cpp=stakeout/a.h
case_ "a ring of four names where each edge is seen" 1 "survey/ -> stakeout/ as in survey/d.cpp:1" \
  datamgmt/a.cpp=exchange/b.h exchange/b.cpp=roadwork/c.h roadwork/c.cpp=survey/d.h survey/d.cpp=stakeout/e.h \
  stakeout/e.cpp=datamgmt/a.h
case_ "an upward include fails" 1 "a higher layer" \
  cad/a.cpp=stakeout/b.h

[ "$fails" -eq 0 ]
