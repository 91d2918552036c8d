#!/bin/sh
# Stand-in for the site-investigation converter: writes the exchange file it is
# given ($1) from a fixture beside it, or misbehaves as the test asks.
here=$(dirname "$0")
case "$FENBED_TEST_CONVERTER" in
  slow) sleep 30 ;;
  silent) exit 0 ;;
  cwd) cat "$here/${FENBED_TEST_EXCHANGE:-import_exchange.tmp}" > temp_soil.tmp ;;
  *) cat "$here/${FENBED_TEST_EXCHANGE:-import_exchange.tmp}" > "$1" ;;
esac
touch "$here/converter_ran"
