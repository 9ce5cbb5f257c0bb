#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# Sourced by scripts/run and scripts/test.
ZENTOVA_PACKAGES=(cmake ninja-build g++ qt6-base-dev libjpeg-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
# The compiler cache: the sanitized and the Release builds of scripts/test, and every
# rebuild, compile only what changed.
ZENTOVA_PACKAGES+=(ccache)
# DejaVu Sans Condensed, the interface font the windows' texts are measured in.
ZENTOVA_PACKAGES+=(fonts-dejavu-extra)
# rs274, the interpreter the G-code tests check the written programs with.
ZENTOVA_PACKAGES+=(linuxcnc-uspace)
# ezdxf, the DXF reader and writer the DXF tests check against (run by /usr/bin/python3).
ZENTOVA_PACKAGES+=(python3-ezdxf)
# shapely, the exact geometry the toolpath tests check the interpreted programs with
# (run by /usr/bin/python3).
ZENTOVA_PACKAGES+=(python3-shapely)
# pdftoppm, which turns the printed PDF pages into images for the printing tests.
ZENTOVA_PACKAGES+=(poppler-utils)
# The Hershey stroke fonts the letters of the part library are drawn from.
ZENTOVA_PACKAGES+=(hershey-fonts-data)
# clang with libFuzzer, for the readers' fuzzing harnesses only (scripts/fuzz passes them).
ZENTOVA_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

zentova_install_deps() {
  local missing=()
  for p in "${ZENTOVA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q || true
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages: ${missing[*]}"
    echo "Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    return 1
  fi
}

zentova_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}
