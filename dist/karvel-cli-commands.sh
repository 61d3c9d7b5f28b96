#!/usr/bin/env bash
# Writes the include file help2man reads for karvel-cli(1): the fixed sections of H2M_FILE and a
# COMMANDS section that holds each command's own help (its description with the exit statuses,
# its usage and its options), which the program's one-line list of commands leaves out.
# Usage: karvel-cli-commands.sh KARVEL_CLI H2M_FILE OUTPUT
set -euo pipefail
cli=$1
# Backslashes and minus signs as roff wants them; a leading dot or quote is not a request.
roff() {
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^[.']/\\\\\&&/"
}
{
  cat "$2"
  echo
  echo "[COMMANDS]"
  for command in $("$cli" --help | awk '/^Subcommands:/ {s = 1; next} s && /^  [a-z]/ {print $1}'); do
    echo ".SS $command"
    # The description runs up to the usage line; usage and options keep their columns.
    # The usage line names the program as it was started: here by the build's path.
    "$cli" "$command" --help | sed 's|^Usage: [^ ]*karvel-cli |Usage: karvel-cli |' | roff | awk '
      /^Usage:/ && !usage { usage = 1; print ".PP"; print ".nf" }
      { print }
      END { print ".fi" }'
  done
} >"$3"
