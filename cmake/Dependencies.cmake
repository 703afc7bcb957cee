# Everything here comes from the Debian packages in packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Svg Test)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
# Its flags only define macros that are set anyway, but would make the precompiled header unusable.
set_property(TARGET PkgConfig::SDL2_mixer PROPERTY INTERFACE_COMPILE_OPTIONS "")
