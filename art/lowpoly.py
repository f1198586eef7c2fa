"""Building blocks of the game's low-poly models, for Blender run headless.

A model is a set of flat-shaded parts, each one colour (a vertex colour) and each moved rigidly by
one bone of the model's armature. Clips are keyed bone rotations and offsets, one NLA track per
clip so that the glTF exporter writes each as its own animation. A still model (`Scenery`: a
building, a tree, a prop) has no armature: its parts are grouped into named nodes instead, each a
figure the game can draw and tint on its own. Blender's axes: z up, the model
faces -y (the exporter turns this into glTF's y up, facing +z, the game's forward).
"""

import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Quaternion, Vector


FPS = 40  # clips are sampled at this rate in the files


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (1.0,)


class Model:
    """Parts and bones of one model; `export` writes it as a binary glTF file."""

    def __init__(self, name):
        self.name = name
        self.parts = []  # (bmesh, colour, bone)
        self.bones = []  # (name, head, tail, parent)
        self.clips = {}  # name -> (seconds, {bone: [(time, rotation euler degrees, offset)]})

    # ---------------------------------------------------------------- shapes
    def _add(self, bm, colour, bone, at, rotation, scale):
        m = Matrix.Translation(Vector(at)) @ Euler([math.radians(a) for a in rotation]).to_matrix().to_4x4()
        m = m @ Matrix.Diagonal(Vector(scale).to_4d())
        bmesh.ops.transform(bm, matrix=m, verts=bm.verts)
        self.parts.append((bm, hex_colour(colour), bone))

    def box(self, colour, bone, at, size, rotation=(0, 0, 0), taper=1.0):
        """A box of `size`; `taper` scales its top face (1: a plain box)."""
        bm = bmesh.new()
        bmesh.ops.create_cube(bm, size=1.0)
        if taper != 1.0:
            for v in bm.verts:
                if v.co.z > 0:
                    v.co.x *= taper
                    v.co.y *= taper
        self._add(bm, colour, bone, at, rotation, size)

    def ball(self, colour, bone, at, size, rotation=(0, 0, 0)):
        """A low icosphere of diameter `size` (per axis)."""
        bm = bmesh.new()
        bmesh.ops.create_icosphere(bm, subdivisions=1, radius=0.5)
        self._add(bm, colour, bone, at, rotation, size)

    def cone(self, colour, bone, at, size, rotation=(0, 0, 0), sides=5, top=0.0):
        """A cone (or frustum when `top` > 0) of base diameter size x/y and height size z, base
        centred at `at`, pointing along +z before `rotation`."""
        bm = bmesh.new()
        bmesh.ops.create_cone(bm, cap_ends=True, segments=sides, radius1=0.5, radius2=0.5 * top, depth=1.0)
        bmesh.ops.translate(bm, vec=Vector((0, 0, 0.5)), verts=bm.verts)
        self._add(bm, colour, bone, at, rotation, size)

    def prism(self, colour, bone, outline, depth, at=(0, 0, 0), rotation=(0, 0, 0)):
        """A solid of `depth` along y whose cross-section is the polygon `outline` of (x, z)
        points (a gable roof, an arrow's fin), centred on y = 0 before `rotation` and `at`."""
        bm = bmesh.new()
        front = [bm.verts.new((x, -depth / 2, z)) for x, z in outline]
        back = [bm.verts.new((x, depth / 2, z)) for x, z in outline]
        bm.faces.new(front)
        bm.faces.new(list(reversed(back)))
        n = len(outline)
        for i in range(n):
            j = (i + 1) % n
            bm.faces.new([front[i], back[i], back[j], front[j]])
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        self._add(bm, colour, bone, at, rotation, (1, 1, 1))

    def slab(self, colour, bone, points, thickness):
        """A flat polygon (a wing, a blade) from `points` in the model's space, `thickness` thick
        along its normal."""
        points = [Vector(p) for p in points]
        normal = Vector()  # Newell's normal of the polygon
        for a, b in zip(points, points[1:] + points[:1]):
            normal += Vector(((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)))
        offset = normal.normalized() * thickness
        # Built face by face (bmesh's solidify orders its faces differently from run to run).
        bm = bmesh.new()
        front = [bm.verts.new(p) for p in points]
        back = [bm.verts.new(p - offset) for p in points]
        bm.faces.new(front)
        bm.faces.new(list(reversed(back)))
        for i in range(len(points)):
            j = (i + 1) % len(points)
            bm.faces.new([front[j], front[i], back[i], back[j]])
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
        self.parts.append((bm, hex_colour(colour), bone))

    # ---------------------------------------------------------------- rig and clips
    def bone(self, name, head, tail, parent=None):
        self.bones.append((name, head, tail, parent))

    def clip(self, name, seconds, keys, linear=False):
        """`keys`: {bone: [(time, (rx, ry, rz) degrees, (dx, dy, dz) offset), ...]}; between keys
        the pose eases in and out, or moves evenly when `linear`."""
        self.clips[name] = (seconds, keys, linear)

    # ---------------------------------------------------------------- output
    def _mesh_object(self):
        bm = bmesh.new()
        colours, groups = [], []
        for part, colour, bone in self.parts:
            # Triangulated here, the same way every run: the exporter's own split of a quad
            # that is not flat changes from run to run.
            bmesh.ops.triangulate(part, faces=part.faces, quad_method="FIXED", ngon_method="EAR_CLIP")
            base = len(bm.verts)
            part.verts.ensure_lookup_table()
            new = [bm.verts.new(v.co) for v in part.verts]
            for f in part.faces:
                bm.faces.new([new[v.index] for v in f.verts])
                colours.append(colour)
            groups.append((bone, base, len(new)))
            part.free()
        mesh = bpy.data.meshes.new(self.name)
        bm.to_mesh(mesh)
        bm.free()
        for poly in mesh.polygons:
            poly.use_smooth = False
        # One colour a vertex: no two parts share a vertex. (Blender 3.4's exporter reads a
        # per-corner layer by vertex index, so the layer is per point.)
        layer = mesh.color_attributes.new(name="Col", type="BYTE_COLOR", domain="POINT")
        for poly, colour in zip(mesh.polygons, colours):
            for v in poly.vertices:
                layer.data[v].color = colour
        material = bpy.data.materials.new(self.name)
        material.use_nodes = True
        shader = material.node_tree.nodes["Principled BSDF"]
        shader.inputs["Roughness"].default_value = 1.0
        attribute = material.node_tree.nodes.new("ShaderNodeVertexColor")
        attribute.layer_name = "Col"
        material.node_tree.links.new(attribute.outputs["Color"], shader.inputs["Base Color"])
        mesh.materials.append(material)
        obj = bpy.data.objects.new(self.name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        for bone, base, count in groups:
            group = obj.vertex_groups.get(bone) or obj.vertex_groups.new(name=bone)
            group.add(list(range(base, base + count)), 1.0, "REPLACE")
        return obj

    def _armature(self):
        data = bpy.data.armatures.new(self.name + "Rig")
        rig = bpy.data.objects.new(self.name + "Rig", data)
        bpy.context.scene.collection.objects.link(rig)
        bpy.context.view_layer.objects.active = rig
        bpy.ops.object.mode_set(mode="EDIT")
        for name, head, tail, parent in self.bones:
            b = data.edit_bones.new(name)
            b.head, b.tail = Vector(head), Vector(tail)
            if parent:
                b.parent = data.edit_bones[parent]
        bpy.ops.object.mode_set(mode="OBJECT")
        return rig

    def _actions(self, rig):
        rig.animation_data_create()
        bpy.context.scene.render.fps = FPS
        fps = FPS
        for name, (seconds, keys, linear) in self.clips.items():
            action = bpy.data.actions.new(name)
            rig.animation_data.action = action
            for bone, frames in keys.items():
                pose = rig.pose.bones[bone]
                pose.rotation_mode = "QUATERNION"
                for time, rotation, offset in frames:
                    frame = time * fps
                    pose.rotation_quaternion = Euler([math.radians(a) for a in rotation]).to_quaternion()
                    pose.location = Vector(offset)
                    pose.keyframe_insert("rotation_quaternion", frame=frame)
                    pose.keyframe_insert("location", frame=frame)
            if linear:
                for curve in action.fcurves:
                    for point in curve.keyframe_points:
                        point.interpolation = "LINEAR"
            track = rig.animation_data.nla_tracks.new()
            track.name = name
            track.strips.new(name, 0, action)
            rig.animation_data.action = None
        for pose in rig.pose.bones:
            pose.rotation_quaternion = Quaternion()
            pose.location = Vector()

    def export(self, path):
        obj = self._mesh_object()
        rig = self._armature()
        obj.parent = rig
        obj.modifiers.new("Armature", "ARMATURE").object = rig
        self._actions(rig)
        bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_colors=True, export_normals=True,
                                  export_texcoords=False, export_animations=True, export_nla_strips=True,
                                  export_skins=True, export_def_bones=False, export_apply=False,
                                  export_yup=True, export_extras=False, export_cameras=False, export_lights=False)


class Scenery(Model):
    """A still model: parts without bones, grouped into nodes by the name given where a
    moving model names a bone (`node`). Each node is a mesh object of its own, at the origin."""

    def export(self, path):
        nodes = {}
        for part in self.parts:
            nodes.setdefault(part[2], []).append(part)
        material = None
        for name, parts in nodes.items():
            self.parts = parts
            obj = self._mesh_object()
            obj.name = obj.data.name = name
            if material is None:
                material = obj.data.materials[0]
            else:  # one material for the whole file
                extra = obj.data.materials[0]
                obj.data.materials[0] = material
                bpy.data.materials.remove(extra)
            obj.vertex_groups.clear()
        bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_colors=True, export_normals=True,
                                  export_texcoords=False, export_animations=False, export_skins=False,
                                  export_apply=False, export_yup=True, export_extras=False, export_cameras=False,
                                  export_lights=False)
