// A node of a ring (circular doubly linked list). A node alone is a ring of
// one. Nodes belong to the caller; the ring neither allocates nor frees.
#pragma once

class Node {
 public:
  Node() : m_pNext(this), m_pPrev(this) {}
  // A copy holds the same neighbours but is not linked in: the ring does not know it.
  Node(const Node&) = default;
  Node& operator=(const Node&) = default;
  // Does not unlink: remove a node before it goes.
  virtual ~Node() = default;

  Node* next() const { return m_pNext; }
  Node* prev() const { return m_pPrev; }
  // Links b (alone in its ring) right after this node; b.
  Node* insert(Node* b);
  // Unlinks this node, leaving it a ring of one; this node.
  Node* remove();
  // Exchanges the successors of this node and b: joins two rings into one,
  // or cuts one ring into two.
  void splice(Node* b);

 protected:
  Node* m_pNext;
  Node* m_pPrev;
};
