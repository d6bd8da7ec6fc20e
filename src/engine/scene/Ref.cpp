/*
 * Reports the use of an empty handle with an exception that names the handle's type.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void ThrowEmptyHandle(const std::type_info& handle)
{
    // The demangled name is allocated with malloc, so std::free must release it; on failure it is
    // null and the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(handle.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : handle.name()));
}

} // namespace engine
