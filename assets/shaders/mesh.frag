#if defined(DEPTH)

void main() {}

#elif defined(HULL)

uniform vec3 uHighlight;

out vec4 oColor;

void main()
{
    oColor = vec4(uHighlight, 1.0);
}

#else

uniform sampler2D uPicture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uHazeColor;
uniform float uOpacity;

in vec3 vShade;
#ifdef SHADOWED
in vec3 vSun;
in vec3 vShadowPlace;
#endif
#ifdef TEXTURED
in vec4 vTexture;
#endif

out vec4 oColor;

#ifdef SHADOWED
float Sunlight()
{
#ifdef FINE_SHADOWS
    float sum = textureOffset(uShadowMap, vShadowPlace, ivec2(-1, 0)) + textureOffset(uShadowMap, vShadowPlace, ivec2(1, 0));
    sum += textureOffset(uShadowMap, vShadowPlace, ivec2(0, -1)) + textureOffset(uShadowMap, vShadowPlace, ivec2(0, 1));
    return sum * 0.25;
#else
    return texture(uShadowMap, vShadowPlace);
#endif
}
#endif

void main()
{
    vec3 color = vShade;
#ifdef SHADOWED
    color += vSun * Sunlight();
#endif
#ifdef TEXTURED
    vec3 texel = texture(uPicture, vTexture.xy).rgb;
    color = color * (1.0 + (texel - 1.0) * vTexture.z) + uHazeColor * vTexture.w;
#endif
    oColor = vec4(color, 1.0) * uOpacity;
}

#endif
