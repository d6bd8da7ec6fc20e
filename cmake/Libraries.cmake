# Every library is a Debian package named in packages.txt.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 glesv2 pangocairo pangoft2 librsvg-2.0 openal libcurl yaml-0.1)

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
