#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A material as data: a name, the shader it is drawn with and its named shader properties. Properties are
// keyed by id; the name-taking calls hash the name each time, so code that sets a property often looks its
// id up once with propertyToId and keeps it. Copying a material copies every property.
class Material {
public:
    Material() = default;
    Material(std::string name, std::string shaderName)
        : name_(std::move(name)), shaderName_(std::move(shaderName)) {}

    // A stable 32-bit hash of the name (FNV-1a): the same name gives the same id in every run.
    static int propertyToId(std::string_view name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shaderName_; }
    void setShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    // Reading a property that was never set gives zero (and, for a texture, no name, offset 0, scale 1).
    void setColor(int id, const glm::vec4& color) { colors_[id] = color; }
    void setColor(std::string_view name, const glm::vec4& color) { setColor(propertyToId(name), color); }
    glm::vec4 getColor(int id) const;
    glm::vec4 getColor(std::string_view name) const { return getColor(propertyToId(name)); }

    void setFloat(int id, float value) { floats_[id] = value; }
    void setFloat(std::string_view name, float value) { setFloat(propertyToId(name), value); }
    float getFloat(int id) const;
    float getFloat(std::string_view name) const { return getFloat(propertyToId(name)); }

    void setInt(int id, int value) { ints_[id] = value; }
    void setInt(std::string_view name, int value) { setInt(propertyToId(name), value); }
    int getInt(int id) const;
    int getInt(std::string_view name) const { return getInt(propertyToId(name)); }

    void setVector(int id, const glm::vec4& value) { vectors_[id] = value; }
    void setVector(std::string_view name, const glm::vec4& value) { setVector(propertyToId(name), value); }
    glm::vec4 getVector(int id) const;
    glm::vec4 getVector(std::string_view name) const { return getVector(propertyToId(name)); }

    // Textures are referred to by resource name; an empty name clears the slot's texture.
    void setTexture(int id, std::string textureName) { textures_[id].textureName = std::move(textureName); }
    void setTexture(std::string_view name, std::string textureName) {
        setTexture(propertyToId(name), std::move(textureName));
    }
    std::string getTexture(int id) const;
    std::string getTexture(std::string_view name) const { return getTexture(propertyToId(name)); }

    void setTextureOffset(int id, const glm::vec2& offset) { textures_[id].offset = offset; }
    void setTextureOffset(std::string_view name, const glm::vec2& offset) {
        setTextureOffset(propertyToId(name), offset);
    }
    glm::vec2 getTextureOffset(int id) const;
    glm::vec2 getTextureOffset(std::string_view name) const { return getTextureOffset(propertyToId(name)); }

    void setTextureScale(int id, const glm::vec2& scale) { textures_[id].scale = scale; }
    void setTextureScale(std::string_view name, const glm::vec2& scale) {
        setTextureScale(propertyToId(name), scale);
    }
    glm::vec2 getTextureScale(int id) const;
    glm::vec2 getTextureScale(std::string_view name) const { return getTextureScale(propertyToId(name)); }

    // True when any kind of property was set under this id.
    bool hasProperty(int id) const;
    bool hasProperty(std::string_view name) const { return hasProperty(propertyToId(name)); }

private:
    struct TextureSlot {
        std::string textureName;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };

    std::string name_;
    std::string shaderName_;
    std::map<int, glm::vec4> colors_;
    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::map<int, glm::vec4> vectors_;
    std::map<int, TextureSlot> textures_;
};

} // namespace engine
