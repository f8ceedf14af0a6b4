# Sourced by play and test, which share one build folder: build/, or build-san/ with
# AddressSanitizer and UndefinedBehaviorSanitizer when MIREVAULT_SANITIZE=1.
san=OFF
build="$root/build"
if [ "${MIREVAULT_SANITIZE:-0}" = 1 ]; then san=ON; build="$root/build-san"; fi
