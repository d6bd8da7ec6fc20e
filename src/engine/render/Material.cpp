/*
 * Hands out materials as pointers to shared data and reads a named one's settings when they are
 * first asked for. Handles made from one name share one entry in a static map, so the file entry
 * is read once for them all. Materials built from ready settings stay outside that map.
 */
#include "engine/render/Material.h"

#include "engine/platform/Assets.h"
#include "engine/platform/Containers.h"
#include "engine/render/Library.h"
#include "engine/render/model/Palette.h"

namespace engine {
namespace {

MaterialSettings ReadMaterial(std::string_view name)
{
    const Yaml* entry = FindLibraryEntry("materials", name);
    if (!entry) {
        ReportMissingAsset("material", name);
        return {};
    }
    entry->AllowOnly({"colors", "tint", "texture", "textured", "tile", "sway", "glow"});
    MaterialSettings settings;
    if (const Yaml* colors = entry->Find("colors")) {
        for (const Yaml& color : colors->Items()) {
            settings.colors[color.Key()] = ReadColor(color);
        }
    }
    if (const Yaml* tint = entry->Find("tint")) {
        settings.tint = ReadColor(*tint);
    }
    if (const Yaml* textured = entry->Find("textured")) {
        settings.textured = textured->AsList<std::string>();
    }
    settings.texture = Sprite(entry->Get<std::string>("texture", ""));
    // The struct's own value serves as the default, so the defaults are stated in one place.
    settings.tile = entry->Get("tile", settings.tile);
    settings.sway = entry->Get("sway", settings.sway);
    settings.glow = entry->Get("glow", settings.glow);
    return settings;
}

} // namespace

// The settings are empty only for a named material that nobody has looked at yet.
struct Material::Data {
    std::string name;
    std::optional<MaterialSettings> settings;
};

Material::Material(std::string_view name)
{
    // Equality compares data pointers, so this map is what makes two materials of the same name
    // equal. It also keeps their data until the program ends.
    static std::map<std::string, std::shared_ptr<Data>, std::less<>> materials;
    if (!name.empty()) {
        data_ = FindOrMake(materials, name, [&] { return std::make_shared<Data>(Data{std::string(name)}); });
    }
}

// Each call makes its own data, so two such materials differ even with the same name and settings;
// only copies of one are equal.
Material::Material(std::string name, MaterialSettings settings)
    : data_(std::make_shared<Data>(Data{std::move(name), std::move(settings)}))
{
}

const std::string& Material::Name() const
{
    static const std::string none;
    return data_ ? data_->name : none;
}

const MaterialSettings& Material::Settings() const
{
    static const MaterialSettings plain;
    if (!data_) {
        return plain;
    }
    if (!data_->settings) {
        // A malformed entry is reported once, and paints plainly from then on.
        data_->settings = plain;
        // If the reading throws, the plain settings set just before remain, and the next call
        // returns them without reading again.
        data_->settings = ReadMaterial(data_->name);
    }
    return *data_->settings;
}

} // namespace engine
