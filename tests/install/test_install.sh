#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix, and runs the
# installed commands from another folder: the installed tree must carry
# everything it needs (its libraries through $ORIGIN, the host's module
# beside it) and nothing that leads back to the build or the source tree.
# Usage: test_install.sh CMAKE BUILD_DIR SOURCE_DIR VERSION [SANITIZED]
set -euo pipefail

cmake=$1 build=$2 source=$3 version=$4 sanitized=${5:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/moved"
root=$work/moved
bin=$root/bin

# --- the tree -----------------------------------------------------------------

module=$(find "$root" -name libexpedicao.so)
[ -n "$module" ] || { echo "FAIL: no libexpedicao.so under the prefix" >&2; exit 1; }
libdir=$(dirname "$module")
for layer in labels db server engine integration controls forms session errors lookup report scancheck; do
  [ -f "$libdir/libexpedicao_$layer.so" ] || fail "the $layer library is not beside the module"
done
for command in expedicao expedicao-host; do
  [ -x "$bin/$command" ] || fail "bin/$command is not installed"
done
for page in expedicao expedicao-host; do
  gzip -t "$root/share/man/man1/$page.1.gz" 2>/dev/null ||
    fail "share/man/man1/$page.1.gz is missing or not gzip"
done

# The package's papers: a Debian changelog of this version, compressed as
# Debian keeps it, and a machine-readable copyright file.
docdir=$root/share/doc/expedicao
if gzip -t "$docdir/changelog.gz" 2>/dev/null; then
  head -n 1 < <(zcat "$docdir/changelog.gz") | grep -q "^expedicao ($version) " ||
    fail "share/doc/expedicao/changelog.gz does not start with version $version"
else
  fail "share/doc/expedicao/changelog.gz is missing or not gzip"
fi
head -n 1 "$docdir/copyright" 2>/dev/null |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "share/doc/expedicao/copyright is missing or not machine-readable"

# Every search path of every installed binary starts at the binary itself.
while IFS= read -r -d '' file; do
  head -c 4 "$file" | grep -q 'ELF' || continue
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
  [ -n "$paths" ] || fail "${file#"$root"/} has no RUNPATH"
  IFS=: read -r -a entries <<<"$paths"
  for entry in "${entries[@]}"; do
    [[ $entry == '$ORIGIN'* ]] || fail "${file#"$root"/} searches $entry"
  done
  # Debug information names the sources by design; what runs must not. The
  # sanitizers' own reports name them too, so a sanitizer build skips this.
  if [ "$sanitized" = 1 ]; then
    continue
  fi
  objcopy --strip-debug "$file" "$work/stripped"
  if grep -qF -e "$build" -e "$source" "$work/stripped"; then
    fail "${file#"$root"/} names the build or source tree: $(strings "$work/stripped" |
      grep -F -e "$build" -e "$source" | head -n 3 | tr '\n' ' ')"
  fi
done < <(find "$root" -type f -print0)
if zcat "$root"/share/man/man1/*.gz | grep -qF -e "$build" -e "$source"; then
  fail "a manual page names the build or source tree"
fi

# --- help and manual ------------------------------------------------------------

# Prints the help of `$@` (which must answer 0 on standard output), then
# checks that every long option it lists is in manual page $page.
check_help() {
  local page=$1
  shift
  local text
  if ! text=$("$@" 2>"$work/help.err"); then
    fail "'${*#"$bin"/}' did not exit 0: $(cat "$work/help.err")"
    return
  fi
  [ -n "$text" ] || fail "'${*#"$bin"/}' printed nothing"
  local manual
  manual=$(zcat "$root/share/man/man1/$page.1.gz" | sed 's/\\-/-/g')
  for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$text" | sort -u); do
    grep -qF -- "$option" <<<"$manual" || fail "$page(1) lacks $option of '${*##*/}'"
  done
}
check_help expedicao "$bin/expedicao" --help
check_help expedicao "$bin/expedicao" init-db --help
check_help expedicao "$bin/expedicao" sql --help
check_help expedicao "$bin/expedicao" render --help
check_help expedicao "$bin/expedicao" scan --help
check_help expedicao "$bin/expedicao" labels --help
# The plant's servers have no display: the host's help must not need one.
check_help expedicao-host env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$bin/expedicao-host" --help
[ "$("$bin/expedicao" --version)" = "expedicao $version" ] ||
  fail "expedicao --version does not print expedicao $version"
if command -v groff >/dev/null; then
  for page in expedicao expedicao-host; do
    warnings=$(zcat "$root/share/man/man1/$page.1.gz" | groff -man -ww -z -Tutf8 2>&1)
    [ -z "$warnings" ] || fail "$page(1) does not format cleanly: $warnings"
  done
fi

# --- the commands, from another folder ------------------------------------------

mkdir "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
# The user's own settings stay out of it: init-db stores a new role password
# in this settings file, and the report and the host read it from there.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
unset EXPEDICAO_ROLE_PASSWORD

if ! "$bin/expedicao" init-db plant.db --boxes 300 >init.out 2>init.err; then
  echo "FAIL: the installed init-db: $(cat init.err)" >&2
  exit 1
fi
[ -f "$XDG_CONFIG_HOME/expedicao/expedicao.ini" ] ||
  fail "init-db stored no role password in the user's settings file"
# The latest packing list of company 1 with an invoiced order and shipped boxes.
romaneio=$("$bin/expedicao" sql --db plant.db \
  "select max(ped.sequencial_romaneio) romaneio
     from zetra_ven.pedido ped, zetra_ven.item_pedido itp, zetra_ven.item_pedido_lote ipl,
          zetra_mat.nota_saida n
    where ped.codigo_empresa = 1 and itp.sequencial_pedido = ped.sequencial_pedido
      and ipl.sequencial_item_pedido = itp.sequencial_item_pedido
      and n.sequencial_pedido = ped.sequencial_pedido" | tail -n 1)
[[ $romaneio =~ ^[0-9]+$ ]] || fail "the installed sql found no packing list: $romaneio"

if "$bin/expedicao" render --db plant.db --romaneio "$romaneio" --pdf report.pdf 2>render.err; then
  [ "$(head -c 4 report.pdf)" = "%PDF" ] || fail "render --pdf wrote no PDF"
else
  fail "the installed render --pdf: $(cat render.err)"
fi

# The host loads the module beside it, and every library of the module from
# the moved tree: the loader reports each library it starts.
if QT_QPA_PLATFORM=offscreen LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/ld" \
  "$bin/expedicao-host" --db plant.db --screenshot shot.png 2>host.err; then
  [ "$(head -c 4 shot.png | tail -c 3)" = "PNG" ] || fail "--screenshot wrote no PNG"
  # The libraries the host links come by its RUNPATH, as bin/../lib/...
  loaded=$(cat "$work"/ld.* | sed -n 's/.*calling init: \(.*libexpedicao[^ ]*\.so\).*/\1/p' |
    xargs -r realpath -m | sort -u)
  grep -qx "$libdir/libexpedicao.so" <<<"$loaded" || fail "the host did not load $libdir/libexpedicao.so"
  # The loading check's libraries come with the report window, which opens
  # the check's window.
  installed=$(ls "$libdir"/libexpedicao*.so | xargs -r realpath -m | sort -u)
  [ "$loaded" = "$installed" ] || fail "the host did not load every installed library: $loaded"
  while read -r library; do
    [[ $library == "$libdir"/* ]] || fail "the host loaded $library from outside the installed tree"
  done <<<"$loaded"
else
  fail "the installed expedicao-host --screenshot: $(cat host.err)"
fi

((failures == 0)) || exit 1
echo "installed, moved and run from $work/elsewhere"
