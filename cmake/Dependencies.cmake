# Every library comes from Debian's packages (scripts/install-deps).
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
# The module, not the CONFIG file: Debian's config names a library it does not ship.
find_package(Bullet MODULE REQUIRED)
find_package(Threads REQUIRED)
if(PIZZERIA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(PIZZERIA_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Recast/Detour and Tweeny ship no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_library(DETOUR_TILECACHE_LIB DetourTileCache REQUIRED)
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)

add_library(deps_recast INTERFACE)
target_include_directories(deps_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(deps_recast INTERFACE ${DETOUR_TILECACHE_LIB} ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

add_library(deps_bullet INTERFACE)
target_include_directories(deps_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(deps_bullet INTERFACE ${BULLET_LIBRARIES})

add_library(deps_tweeny INTERFACE)
target_include_directories(deps_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})
