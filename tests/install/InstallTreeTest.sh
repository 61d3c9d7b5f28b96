#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what an installed Karvel needs: every
# file in its place, the desktop entry and metadata pass their validators, the manual pages
# read, and karvel-cli started in an empty folder finds the installed language databases,
# with the user's own database shadowing the installed one.
# Usage: InstallTreeTest.sh BUILD_DIR FIXTURE_WRITER APP_ID
set -euo pipefail
build=$1
fixture_writer=$2
id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dest=$work/dest
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
usr=$dest/usr
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

expected=(
  bin/karvel
  bin/karvel-cli
  share/karvel/history_eng.txt
  share/karvel/help/manual_eng.htm
  share/karvel/help/manual_rus.htm
  share/karvel/translations/karvel_ru.qm
  share/karvel/translations/karvel_de.qm
  share/karvel/translations/karvel_el.qm
  share/karvel/help/format_eng.htm
  share/applications/$id.desktop
  share/mime/packages/$id.xml
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/48x48/apps/$id.png
  share/icons/hicolor/256x256/apps/$id.png
  share/man/man1/karvel.1.gz
  share/man/man1/karvel-cli.1.gz
  share/bash-completion/completions/karvel-cli
  share/doc/karvel/copyright
  share/doc/karvel/changelog.gz
)
for f in "${expected[@]}"; do
  [ -f "$usr/$f" ] || fail "not installed: /usr/$f"
done
for d in share/karvel/lang share/karvel/plugins; do
  [ -d "$usr/$d" ] || fail "folder not installed: /usr/$d"
done
[ -x "$usr/bin/karvel-cli" ] || fail "karvel-cli is not executable"

echo "Installed files:"
(cd "$dest" && find . -type f | sort | sed 's|^\.||')

for size in 48 256; do
  file "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
    fail "the $size pixel icon is not $size x $size"
done
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
# The desktop shows the name and summary in the window's languages.
for lang in ru de el; do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$lang\]=." "$usr/share/applications/$id.desktop" || fail "desktop entry has no $key[$lang]"
  done
  for tag in name summary; do
    grep -q "<$tag xml:lang=\"$lang\">" "$usr/share/metainfo/$id.metainfo.xml" || fail "metadata has no $tag in $lang"
  done
done
for page in karvel karvel-cli; do
  text=$(MANWIDTH=80 man -l "$usr/share/man/man1/$page.1.gz" 2>&1) || fail "man -l $page"
  grep -q "^NAME" <<<"$text" || fail "$page(1) has no NAME section"
done
# The program's help lists each command in one line; the page keeps every command's
# description with its exit statuses.
commands=$(ASAN_OPTIONS=detect_leaks=0 "$usr/bin/karvel-cli" --help |
  awk '/^Subcommands:/ {s = 1; next} s && /^  [a-z]/ {n++} END {print n}')
paragraphs=$(zcat "$usr/share/man/man1/karvel-cli.1.gz" | grep -c "Exit status: 0" || true)
[ "$commands" -gt 10 ] && [ "$paragraphs" = "$commands" ] ||
  fail "karvel-cli(1) holds $paragraphs descriptions with exit statuses for $commands commands"
# karvel-cli starts without the libraries only some commands or only the window need; the
# readers load libpng and FreeType when they are called.
needed=$(readelf -d "$usr/bin/karvel-cli" | grep NEEDED)
for library in libpng libfreetype libicu libxxhash; do
  ! grep -q "$library" <<<"$needed" || fail "karvel-cli is linked with $library: $needed"
done
# The completion asks the installed program for its subcommands and their options.
complete_words() {
  PATH="$usr/bin:$PATH" ASAN_OPTIONS=detect_leaks=0 bash -c \
    'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _karvel_cli; echo "${COMPREPLY[*]}"' \
    _ "$usr/share/bash-completion/completions/karvel-cli" "$@"
}
words=$(complete_words karvel-cli "") || fail "bash completion of the subcommands"
for sub in info vkp export-fonts export-bdf import-glyphs render diff-fonts port apply-vkp vkp-glyphs transform; do
  grep -qw -- "$sub" <<<"$words" || fail "bash completion does not offer $sub: $words"
done
words=$(complete_words karvel-cli info --) || fail "bash completion of the options"
grep -q -- "--app-dir" <<<"$words" || fail "bash completion does not offer info --app-dir: $words"
words=$(complete_words karvel-cli transform --op fit) || fail "bash completion of the transforms"
grep -qw -- "fit-width" <<<"$words" || fail "bash completion does not offer --op fit-width: $words"

# karvel-cli from the installed tree, in an empty folder, with a home of its own.
"$fixture_writer" "$work/fixture"
mkdir -p "$work/empty" "$work/home" "$usr/share/karvel/lang/rus"
cp "$work/fixture/siemens.ini" "$usr/share/karvel/lang/rus/siemens.ini"
run_info() {
  (cd "$work/empty" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" LANG=C.UTF-8 \
    ASAN_OPTIONS=detect_leaks=0 "$usr/bin/karvel-cli" info "$work/fixture/c65.bin" --json)
}
out=$(run_info) || fail "karvel-cli info from the installed tree: $out"
grep -q "\"path\": \"$usr/share/karvel/lang/rus/siemens.ini\"" <<<"$out" ||
  fail "the installed database was not read: $out"
grep -q '"matched": true' <<<"$out" || fail "the installed database did not match: $out"

mkdir -p "$work/home/.local/share/karvel/lang/rus"
cp "$work/fixture/siemens.ini" "$work/home/.local/share/karvel/lang/rus/siemens.ini"
out=$(run_info) || fail "karvel-cli info with the user's database: $out"
grep -q "\"path\": \"$work/home/.local/share/karvel/lang/rus/siemens.ini\"" <<<"$out" ||
  fail "the user's database does not shadow the installed one: $out"
[ -z "$(ls -A "$work/empty")" ] || fail "karvel-cli wrote into the folder it was started from"

exit $failed
