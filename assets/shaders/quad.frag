uniform sampler2D uPicture;
uniform float uGrey;

in vec2 vUv;
in vec4 vColor;

out vec4 oColor;

void main()
{
    oColor = texture(uPicture, vUv) * vColor;
#ifdef GREY
    oColor.rgb = mix(oColor.rgb, vec3(dot(oColor.rgb, vec3(0.3, 0.59, 0.11))), uGrey);
#endif
}
