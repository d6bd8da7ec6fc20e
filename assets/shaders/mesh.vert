// All lighting but the shadow is worked out here, because facets are flat and a software renderer pays for each pixel.
// DEPTH draws into the shadow map, and HULL the swollen back of an outlined mesh.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: 1 where the texture shows
layout(location = 2) in vec4 aColor;   // a: glow
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aMotion;  // the bone, and how far the wind moves it
layout(location = 5) in vec4 aRoundNormal;

#ifdef SKINNED
uniform mat3x4 uBones[MAX_BONES];
#else
uniform mat3x4 uBones[1];
#endif
uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform vec3 uWind;
uniform float uTime;

#if defined(HULL)
uniform vec2 uHullWidth;
#elif !defined(DEPTH)
uniform vec3 uUp;
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uHazeColor;
uniform vec3 uHaze;  // where it starts, one over its depth, its strength
uniform int uLampCount;
uniform vec4 uLampPlaces[MAX_LAMPS];  // w: one over the range
uniform vec3 uLampLights[MAX_LAMPS];
uniform mat4 uWorldToShadow;
uniform float uShadowLift;
uniform vec3 uTint;
uniform vec3 uHighlight;
uniform vec2 uUvOffset;

out vec3 vShade;
#ifdef SHADOWED
out vec3 vSun;
out vec3 vShadowPlace;
#endif
#ifdef TEXTURED
out vec4 vTexture;  // uv, how much of the texture shows, haze
#endif

vec3 LampLight(vec3 position, vec3 normal)
{
    vec3 light = vec3(0.0);
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = (uLampPlaces[i].xyz - position) * uLampPlaces[i].w;
        float reach = max(1.0 - dot(toLamp, toLamp), 0.0);
        light += uLampLights[i] * reach * reach * max(0.35 + 0.65 * dot(normal, normalize(toLamp)), 0.0);
    }
    return light;
}

void Shade(vec3 position, vec3 normal)
{
    float distanceToEye = distance(uEye, position);
    float facing = dot(normal, uEye - position) / distanceToEye;
    float sunward = dot(normal, uToSun);

    // The small shares from the viewer and from the sun's side keep facets apart in the shade.
    vec3 ambient = mix(uGroundLight, uSkyLight, dot(normal, uUp) * 0.5 + 0.5) * (0.93 + 0.14 * facing + 0.07 * sunward);
    vec3 color = aColor.rgb * uTint;
    vec3 shade = color * mix(ambient + LampLight(position, normal), vec3(1.0), aColor.a) + uHighlight;
    vec3 sun = color * uSunLight * max(sunward, 0.0) * (1.0 - aColor.a);
#ifdef SKINNED
    float edge = 1.0 - clamp(facing, 0.0, 1.0);
    shade += (color * 0.5 + 0.25) * uSkyLight * edge * edge * edge * 0.55;
#endif

    float haze = clamp((distanceToEye - uHaze.x) * uHaze.y, 0.0, 1.0) * uHaze.z;
    vShade = shade * (1.0 - haze);
#ifdef SHADOWED
    vSun = sun * (1.0 - haze);
    vShadowPlace = (uWorldToShadow * vec4(position + normal * uShadowLift, 1.0)).xyz;
#else
    vShade += sun * (1.0 - haze);
#endif
#ifdef TEXTURED
    vTexture = vec4((aUv + uUvOffset) * vec2(1.0, -1.0), aNormal.w, haze);
#else
    vShade += uHazeColor * haze;
#endif
}
#endif

void main()
{
#ifdef SKINNED
    mat3x4 pose = uBones[int(aMotion.x)];
#else
    mat3x4 pose = uBones[0];
#endif
    vec3 position = vec4(aPosition, 1.0) * pose;
#ifdef SWAYING
    float gust = uTime + dot(position, vec3(0.31, 0.17, 0.23));
    position += uWind * aMotion.y * (sin(gust * 1.5) + 0.35 * sin(gust * 4.0));
#endif
#ifdef HULL
    // Set back, it shows round the whole figure and not round each of its parts.
    position += normalize(position - uEye) * 0.35;
#endif
    gl_Position = uWorldToClip * vec4(position, 1.0);

#if defined(HULL)
    vec2 outward = (uWorldToClip * vec4(vec4(aRoundNormal.xyz, 0.0) * pose, 0.0)).xy / uHullWidth;
    gl_Position.xy += outward / max(length(outward), 1e-4) * uHullWidth * gl_Position.w;
#elif !defined(DEPTH)
    Shade(position, normalize(vec4(aNormal.xyz, 0.0) * pose));
#endif
}
