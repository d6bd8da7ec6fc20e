uniform sampler2D uPicture;
uniform float uGrey;

in vec2 vUv;
in vec4 vColor;

out vec4 oColor;

void main()
{
    oColor = texture(uPicture, vUv) * vColor;
#ifdef GREY
    // What cannot be pressed loses its colour. Its middle tones are pressed together, so that every face comes out the
    // same dim grey whatever its colour; darks stay dark and the lightest stay lighter, so that a caption keeps its
    // outline and stands out, dimmed, and an icon keeps its edge.
    float alpha = max(oColor.a, 1.0 / 255.0);
    float light = dot(oColor.rgb, vec3(0.3, 0.59, 0.11)) / alpha;
    float grey = 0.08 + 0.2 * smoothstep(0.0, 0.5, light) + 0.08 * light + 0.32 * smoothstep(0.8, 1.0, light);
    oColor.rgb = mix(oColor.rgb, vec3(grey * oColor.a), uGrey);
#endif
}
